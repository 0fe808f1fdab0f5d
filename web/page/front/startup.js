// Start-up. The title comes first: drawn as soon as the front is read, from the
// build's snapshot of it, in cuts of the faces that hold only its
// characters. Once it is painted and the page is read to its end, the game
// is made ready: the whole faces and their licence, the pictures and the
// module, which takes over the title as it stands. No other screen, and no
// licence, is shown before then. The single page carries all of it as
// data; the hosted site's page fetches it from the files beside it, and
// hands the site to its service worker for play without a network.

const bytesOf = (base64) => (Uint8Array.fromBase64 ? Uint8Array.fromBase64(base64)
  : Uint8Array.from(atob(base64), (c) => c.charCodeAt(0)));

// Adds the faces; resolves once they are ready to measure and draw.
function addFaces(faces, descriptors) {
  const added = faces.map(([family, data]) => new FontFace(family, data, descriptors));
  for (const face of added) document.fonts.add(face);
  return Promise.all(added.map((face) => face.loaded));
}

// Data the build packed with gzip, as a response to read it from.
const unpacked = (base64) => new Response(new Blob([bytesOf(base64)]).stream()
  .pipeThrough(new DecompressionStream('gzip')));

// What the game needs, each as a promise: from the page's own data...
function fromPage(game) {
  return {
    licence: unpacked(game.licence).text(),
    wasm: unpacked(game.wasm).arrayBuffer(),
    runtime: unpacked(game.module).text(),
    pictures: unpacked(game.pictures).json(),
    faces: game.faces.map(([family, data]) => [family, bytesOf(data)]),
  };
}

// ... or from the site's files.
function fromSite(files) {
  const get = async (url) => {
    const response = await fetch(url);
    if (!response.ok) throw new Error(`${url}: ${response.status}`);
    return response;
  };
  return {
    licence: get(files.licence).then((r) => r.text()),
    wasm: get(files.wasm).then((r) => r.arrayBuffer()),
    runtime: get(files.module).then((r) => r.text()),
    pictures: get(files.pictures).then((r) => r.json()),
    faces: Promise.all(files.faces.map(([family, url]) => get(url).then((r) => r.arrayBuffer())
      .then((data) => [family, data]))),
  };
}

async function startGame(front, painted) {
  await painted;
  if (document.readyState === 'loading')
    await new Promise((resolve) => document.addEventListener('DOMContentLoaded', resolve, { once: true }));
  const game = JSON.parse(document.getElementById('game').textContent);
  const parts = game.files ? fromSite(game.files) : fromPage(game);
  // The module is compiled while the faces are added.
  const compiled = parts.wasm.then((wasm) => WebAssembly.compile(wasm));
  const faces = addFaces(await parts.faces);
  Object.assign(pictures, await parts.pictures);
  document.querySelector('dialog.licence .text').textContent = await parts.licence;
  const script = document.createElement('script');
  script.textContent = await parts.runtime;
  document.head.append(script);
  const wasm = await compiled;
  const Module = await PomrinModule({
    instantiateWasm(imports, done) {
      const instance = new WebAssembly.Instance(wasm, imports);
      done(instance, wasm);
      return instance.exports;
    },
  });
  // The game lays its captions out in the whole faces.
  await faces;
  front.attach(Module);
  performance.mark('pomrin-module-ready');
  if (game.files && game.files.worker && 'serviceWorker' in navigator && window.isSecureContext)
    navigator.serviceWorker.register(game.files.worker);
}

// The page's own larger and smaller control, beside its links.
function setUpScale(front) {
  const smaller = document.querySelector('.menu .smaller');
  const larger = document.querySelector('.menu .larger');
  // Kept in the tab order when they can go no further, as the player may be on them.
  front.onScale = (can) => {
    smaller.setAttribute('aria-disabled', String(!can.smaller));
    larger.setAttribute('aria-disabled', String(!can.larger));
  };
  smaller.addEventListener('click', () => front.step(-1));
  larger.addEventListener('click', () => front.step(1));
}

function setUp() {
  const root = document.querySelector('.scene');
  const title = JSON.parse(document.getElementById('title').textContent);
  const front = new Front(root, title.snapshot);
  setUpDialogs(front);
  setUpScale(front);
  document.querySelector('.record').addEventListener('click', (event) => {
    event.preventDefault();
    front.downloadRecord();
  });
  addFaces(title.faces.map(([family, data]) => [family, bytesOf(data)]), { unicodeRange: title.unicodeRange });
  Object.assign(pictures, title.pictures);
  front.showTitle();
  performance.mark('pomrin-title-drawn');
  // The game is made ready once the browser has shown the title, so that
  // nothing competes with that first paint; or soon after, where no paint is
  // reported (a page opened out of sight).
  const painted = new Promise((resolve) => {
    const shown = () => {
      performance.mark('pomrin-title-painted');
      setTimeout(resolve);
    };
    const late = setTimeout(shown, 1000);
    new PerformanceObserver((entries, observer) => {
      if (!entries.getEntriesByName('first-contentful-paint').length) return;
      observer.disconnect();
      clearTimeout(late);
      shown();
    }).observe({ type: 'paint', buffered: true });
  });
  front.ready = startGame(front, painted);
  front.ready.then(() => {
    window.pomrin = {
      replay: (script, seed) => front.replay(script, seed),
      get snaps() { return front.snaps || []; },
      front,
    };
  });
}

setUp();

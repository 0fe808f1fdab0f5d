// Start-up. The title comes first: drawn as soon as the front is read, from the
// build's snapshot of it, in cuts of the faces that hold only its
// characters. Once it is painted and the page is read to its end, the game
// is made ready from the page's data: the whole faces and their licence,
// the pictures and the module, which takes over the title as it stands. No
// other screen, and no licence, is shown before then.

const bytesOf = (base64) => (Uint8Array.fromBase64 ? Uint8Array.fromBase64(base64)
  : Uint8Array.from(atob(base64), (c) => c.charCodeAt(0)));

// Adds the faces; resolves once they are ready to measure and draw.
function addFaces(faces, descriptors) {
  const added = faces.map(([family, data]) => new FontFace(family, bytesOf(data), descriptors));
  for (const face of added) document.fonts.add(face);
  return Promise.all(added.map((face) => face.loaded));
}

// Data the build packed with gzip, as a response to read it from.
const unpacked = (base64) => new Response(new Blob([bytesOf(base64)]).stream()
  .pipeThrough(new DecompressionStream('gzip')));

async function startGame(front, painted) {
  await painted;
  if (document.readyState === 'loading')
    await new Promise((resolve) => document.addEventListener('DOMContentLoaded', resolve, { once: true }));
  const game = JSON.parse(document.getElementById('game').textContent);
  const licence = unpacked(game.licence).text();
  // The module is unpacked and compiled while the faces are added.
  const compiled = unpacked(game.wasm).arrayBuffer().then((wasm) => WebAssembly.compile(wasm));
  const runtime = unpacked(game.module).text();
  const allPictures = unpacked(game.pictures).json();
  const faces = addFaces(game.faces);
  Object.assign(pictures, await allPictures);
  document.querySelector('dialog.licence .text').textContent = await licence;
  const script = document.createElement('script');
  script.textContent = await runtime;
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
}

function setUp() {
  const root = document.querySelector('.scene');
  const title = JSON.parse(document.getElementById('title').textContent);
  const front = new Front(root, title.snapshot);
  setUpDialogs(front);
  document.querySelector('.record').addEventListener('click', (event) => {
    event.preventDefault();
    front.downloadRecord();
  });
  addFaces(title.faces, { unicodeRange: title.unicodeRange });
  Object.assign(pictures, title.pictures);
  front.showTitle();
  performance.mark('pomrin-title-drawn');
  // The game starts once the frame that painted the title is over.
  const painted = new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(() => {
    performance.mark('pomrin-title-painted');
    setTimeout(resolve);
  })));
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

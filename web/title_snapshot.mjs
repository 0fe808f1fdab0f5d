// Writes the title as the page's module shows it at the start of a game:
// `node web/title_snapshot.mjs pomrin_module.js pomrin_module.wasm out.json`.
// The page draws the title from it before the module is ready, then the
// module takes over the screens as they stand. The output holds the start's
// outcome and the design of every screen in it, exactly as the module sends
// them to the page.
import fs from 'node:fs';
import vm from 'node:vm';

const [moduleFile, wasmFile, outFile] = process.argv.slice(2);
const PomrinModule = vm.runInThisContext(`${fs.readFileSync(moduleFile, 'utf8')}\nPomrinModule`, { filename: moduleFile });
const compiled = new WebAssembly.Module(fs.readFileSync(wasmFile));
const Module = await PomrinModule({
  instantiateWasm(imports, done) {
    const instance = new WebAssembly.Instance(compiled, imports);
    done(instance, compiled);
    return instance.exports;
  },
});
const session = new Module.Session();
const outcome = JSON.parse(session.start());
const states = [...outcome.messages.map((message) => message.state), outcome.state];
const designs = {};
for (const state of states) {
  for (const screen of state.screens) designs[screen.name] ??= JSON.parse(session.design(screen.name));
}
session.delete();
fs.writeFileSync(outFile, JSON.stringify({ outcome, designs }));

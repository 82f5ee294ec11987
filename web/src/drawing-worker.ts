// The live drawing's layout, off the page's thread: in a full circuit it
// takes a keystroke's time of its own. Asked with the text a calculation
// reads; answers with the drawing's SVG.
import createVolternaCore from '@core/volterna-core.mjs';
import wasmUrl from '@core/volterna-core.wasm?url';

const core = createVolternaCore({ locateFile: () => wasmUrl });

self.onmessage = async (event: MessageEvent<{ id: number; savedText: string }>) => {
  const { id, savedText } = event.data;
  self.postMessage({ id, svg: (await core).drawing(savedText) });
};

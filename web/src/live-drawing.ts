// The drawing that follows the field as it is typed. The core lays it out in
// a worker; the page's thread only puts the latest answer in place, at its
// next frame. An answer overtaken by a later question is dropped.
export class LiveDrawing {
  private readonly worker = new Worker(new URL('./drawing-worker.ts', import.meta.url), {
    type: 'module',
  });
  private asked = 0;

  constructor(show: (svg: string) => void) {
    this.worker.onmessage = (event: MessageEvent<{ id: number; svg: string }>) => {
      const { id, svg } = event.data;
      requestAnimationFrame(() => {
        if (id === this.asked) show(svg);
      });
    };
  }

  request(savedText: string): void {
    this.asked += 1;
    this.worker.postMessage({ id: this.asked, savedText });
  }

  // No answer yet to come is shown.
  cancel(): void {
    this.asked += 1;
  }
}

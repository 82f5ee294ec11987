// The drawing that follows the field as it is typed. The core lays it out
// beside the field's text in its worker; the page's thread only puts the
// latest answer in place, at its next frame. An answer overtaken by a later
// question is dropped.
import type { PageDrawing } from '@core/volterna-core.mjs';
import type { FieldMirror } from './field-mirror';

export class LiveDrawing {
  private asked = 0;

  constructor(
    private readonly mirror: FieldMirror,
    show: (drawing: PageDrawing) => void,
  ) {
    mirror.onDrawing((id, drawing) => {
      requestAnimationFrame(() => {
        if (id === this.asked) show(drawing);
      });
    });
  }

  request(): void {
    this.asked = this.mirror.drawing();
  }

  // No answer yet to come is shown.
  cancel(): void {
    this.asked = -1;
  }
}

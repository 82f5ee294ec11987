// What the drawing of "skema" does beyond showing the circuit: it pans and
// zooms, and it is linked with the field's lines. Loaded with the first
// drawing shown, and kept for every box the drawing is shown in after.
import type { PageDrawing } from '@core/volterna-core.mjs';
import type { InputField } from './field';
import { DrawingLink } from './drawing-link';
import { DrawingZoom } from './drawing-zoom';
import './drawing.css';

export class DrawingView {
  private readonly zoom = new DrawingZoom();
  private readonly link: DrawingLink;

  constructor(field: InputField) {
    this.link = new DrawingLink(field, this.zoom);
  }

  // A new box, showing `drawing`; one put away before it came is left be.
  attach(box: HTMLElement, drawing: PageDrawing): void {
    if (!box.isConnected) return;
    this.zoom.attach(box);
    this.link.attach(box, drawing);
  }

  // The drawing on show in the box changed.
  update(drawing: PageDrawing): void {
    this.link.update(drawing);
  }
}

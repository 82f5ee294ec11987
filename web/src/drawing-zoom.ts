// Pan and zoom of the drawing's paper inside its box, by Pointer Events: a
// drag pans, two fingers pinch, the wheel zooms while Ctrl is held (a
// trackpad's pinch arrives so) and scrolls the page otherwise; the buttons
// above the box zoom in, out, and fit the whole drawing in the box. The
// view stays as it is while the drawing changes under it.

// The smallest text of the drawing as the view starts, in CSS pixels.
const SMALLEST_TEXT_PX = 10;
const STEP = 1.25;
const LEAST_SCALE = 0.1;
const MOST_SCALE = 8;
// How far a pointer may move between press and release for a click.
const CLICK_SLACK_PX = 4;
// The highest the box grows, as a share of the window's height.
const BOX_HEIGHT_SHARE = 0.7;

interface Point {
  x: number;
  y: number;
}

function distance(p: Point, q: Point): number {
  return Math.hypot(p.x - q.x, p.y - q.y);
}

function middle(p: Point, q: Point): Point {
  return { x: (p.x + q.x) / 2, y: (p.y + q.y) / 2 };
}

function button(id: string, text: string, label: string, action: () => void): HTMLButtonElement {
  const made = document.createElement('button');
  made.type = 'button';
  made.id = id;
  made.textContent = text;
  made.setAttribute('aria-label', label);
  made.addEventListener('click', action);
  return made;
}

export class DrawingZoom {
  private box: HTMLElement | undefined;
  private scale = 1;
  private x = 0;
  private y = 0;
  // The drawing's size the view was set for: a drawing of another size
  // starts a view of its own.
  private viewedSize = '';
  private readonly pointers = new Map<number, Point>();
  private travelled = 0;

  // Takes over a new box of the drawing: its toolbar before it, its
  // pointers and wheel.
  attach(box: HTMLElement): void {
    this.box = box;
    this.pointers.clear();
    box.before(this.toolbar());
    box.addEventListener('pointerdown', (event) => this.press(event));
    box.addEventListener('pointermove', (event) => this.drag(event));
    for (const end of ['pointerup', 'pointercancel'] as const) {
      box.addEventListener(end, (event) => this.pointers.delete(event.pointerId));
    }
    box.addEventListener('wheel', (event) => this.wheel(event), { passive: false });
    const size = this.drawingSize();
    if (size.join() !== this.viewedSize) this.start();
    this.viewedSize = size.join();
    this.fitBoxHeight();
    this.place();
  }

  // Whether the last press was dragged rather than clicked.
  dragged(): boolean {
    return this.travelled > CLICK_SLACK_PX;
  }

  zoomIn(): void {
    this.zoomBy(STEP);
  }

  zoomOut(): void {
    this.zoomBy(1 / STEP);
  }

  private zoomBy(factor: number): void {
    if (!this.box) return;
    this.zoomAt(factor, { x: this.box.clientWidth / 2, y: this.box.clientHeight / 2 });
  }

  // Pans the least that brings `rect` (on the screen) into the box.
  reveal(rect: DOMRect): void {
    if (!this.box) return;
    const box = this.box.getBoundingClientRect();
    const shift = (low: number, high: number, from: number, to: number) =>
      low < from ? from - low : high > to ? Math.max(to - high, from - low) : 0;
    this.x += shift(rect.left, rect.right, box.left, box.left + this.box.clientWidth);
    this.y += shift(rect.top, rect.bottom, box.top, box.top + this.box.clientHeight);
    this.place();
  }

  private toolbar(): HTMLElement {
    const bar = document.createElement('div');
    bar.className = 'schematic-tools';
    bar.setAttribute('role', 'toolbar');
    bar.setAttribute('aria-label', 'Zmadhimi i skemës');
    bar.append(
      button('CmdSkemaZmadho', '+', 'Zmadho skemën', () => this.zoomIn()),
      button('CmdSkemaZvogelo', '−', 'Zvogëlo skemën', () => this.zoomOut()),
      button('CmdSkemaPershtat', 'Përshtat', 'Përshtat skemën në kuti', () => this.fit()),
    );
    return bar;
  }

  private svg(): SVGSVGElement | null {
    return this.box?.querySelector('svg') ?? null;
  }

  private drawingSize(): [number, number] {
    const svg = this.svg();
    return [Number(svg?.getAttribute('width') ?? 0), Number(svg?.getAttribute('height') ?? 0)];
  }

  // The scale at which the whole drawing fits the box's width and height.
  private fitScale(boxHeight: number): number {
    const [width, height] = this.drawingSize();
    if (!this.box || width <= 0 || height <= 0) return 1;
    return Math.min(this.box.clientWidth / width, boxHeight / height);
  }

  // As large as fits, up to the drawing's own size, and never so small
  // that its smallest text is below the least readable size.
  private start(): void {
    const sizes = [...(this.svg()?.querySelectorAll('text') ?? [])].map((text) => Number(text.getAttribute('font-size')));
    const readable = sizes.length > 0 ? SMALLEST_TEXT_PX / Math.min(...sizes) : 0;
    this.scale = Math.max(Math.min(this.fitScale(window.innerHeight * BOX_HEIGHT_SHARE), 1), readable);
    this.centre();
  }

  private fit(): void {
    if (!this.box) return;
    this.scale = this.fitScale(this.box.clientHeight);
    this.centre();
    this.place();
  }

  // The drawing across the box's middle where it is narrower, else from
  // its left edge; from its top.
  private centre(): void {
    const [width] = this.drawingSize();
    this.x = Math.max(0, ((this.box?.clientWidth ?? 0) - width * this.scale) / 2);
    this.y = 0;
  }

  // The box as high as the drawing at its scale, within the window.
  private fitBoxHeight(): void {
    if (!this.box) return;
    const [, height] = this.drawingSize();
    this.box.style.height = `${Math.ceil(Math.min(height * this.scale, window.innerHeight * BOX_HEIGHT_SHARE))}px`;
  }

  private place(): void {
    const paper = this.box?.firstElementChild;
    if (paper instanceof HTMLElement) paper.style.transform = `translate(${this.x}px, ${this.y}px) scale(${this.scale})`;
  }

  // Zooms by `factor` keeping `at` (in the box) where it is.
  private zoomAt(factor: number, at: Point): void {
    const scale = Math.min(MOST_SCALE, Math.max(LEAST_SCALE, this.scale * factor));
    this.x = at.x - ((at.x - this.x) * scale) / this.scale;
    this.y = at.y - ((at.y - this.y) * scale) / this.scale;
    this.scale = scale;
    this.place();
  }

  private inBox(event: { clientX: number; clientY: number }): Point {
    const box = this.box?.getBoundingClientRect();
    return { x: event.clientX - (box?.left ?? 0), y: event.clientY - (box?.top ?? 0) };
  }

  private press(event: PointerEvent): void {
    if (event.pointerType === 'mouse' && event.button !== 0) return;
    if (this.pointers.size === 0) this.travelled = 0;
    this.pointers.set(event.pointerId, this.inBox(event));
  }

  private drag(event: PointerEvent): void {
    const before = this.pointers.get(event.pointerId);
    if (!before || !this.box) return;
    // Held from the first move on, so that a click still reaches what lies
    // under the pointer.
    if (!this.box.hasPointerCapture(event.pointerId)) this.box.setPointerCapture(event.pointerId);
    const now = this.inBox(event);
    const other = [...this.pointers].find(([id]) => id !== event.pointerId)?.[1];
    this.pointers.set(event.pointerId, now);
    this.travelled += distance(before, now);
    if (other) {
      this.zoomAt(distance(now, other) / Math.max(1, distance(before, other)), middle(before, other));
      const [was, is] = [middle(before, other), middle(now, other)];
      this.x += is.x - was.x;
      this.y += is.y - was.y;
    } else {
      this.x += now.x - before.x;
      this.y += now.y - before.y;
    }
    this.place();
  }

  private wheel(event: WheelEvent): void {
    if (!event.ctrlKey) return;
    event.preventDefault();
    this.zoomAt(Math.exp(-event.deltaY / 200), this.inBox(event));
  }
}

// A QR code drawn as an SVG image, sharp at any size a projector gives it;
// black on white in either colour scheme, as every reader takes it.
import qrcode from 'qrcode-generator';

const SVG = 'http://www.w3.org/2000/svg';
// The light margin around the code that readers need, in modules.
const QUIET_ZONE = 4;

// The code for `text`: medium error correction where it fits, else low;
// null when no QR code holds that much.
function codeFor(text: string): ReturnType<typeof qrcode> | null {
  for (const level of ['M', 'L'] as const) {
    try {
      const code = qrcode(0, level);
      code.addData(text, 'Byte');
      code.make();
      return code;
    } catch {
      // Over what this level holds.
    }
  }
  return null;
}

// The QR code of `text` (ASCII, as a link is), or null when it is too long
// for one.
export function qrCodeSvg(text: string, label: string): SVGSVGElement | null {
  const code = codeFor(text);
  if (!code) return null;
  const count = code.getModuleCount();
  const side = count + 2 * QUIET_ZONE;
  let modules = '';
  for (let row = 0; row < count; row++) {
    for (let column = 0; column < count; column++) {
      if (code.isDark(row, column)) modules += `M${column + QUIET_ZONE} ${row + QUIET_ZONE}h1v1h-1z`;
    }
  }
  const svg = document.createElementNS(SVG, 'svg');
  svg.setAttribute('viewBox', `0 0 ${side} ${side}`);
  svg.setAttribute('shape-rendering', 'crispEdges');
  svg.setAttribute('role', 'img');
  svg.setAttribute('aria-label', label);
  const light = document.createElementNS(SVG, 'rect');
  light.setAttribute('fill', '#ffffff');
  light.setAttribute('width', String(side));
  light.setAttribute('height', String(side));
  const dark = document.createElementNS(SVG, 'path');
  dark.setAttribute('fill', '#000000');
  dark.setAttribute('d', modules);
  svg.append(light, dark);
  return svg;
}

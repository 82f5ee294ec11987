// The walk-through's frames as files of the built page (never inlined):
// frame k shows what the line printed at step k describes; frame 14 is the
// same picture as frame 13.
const pictures = import.meta.glob('../../../figures/PicSekuenca_*.svg', {
  query: '?url',
  import: 'default',
  eager: true,
}) as Record<string, string>;

export function frameUrl(frame: number): string {
  const picture = frame === 14 ? 13 : frame;
  const url = pictures[`../../../figures/PicSekuenca_${String(picture).padStart(2, '0')}.svg`];
  if (!url) throw new Error(`no picture for frame ${frame}`);
  return url;
}

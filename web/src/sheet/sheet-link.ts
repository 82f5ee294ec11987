// A sheet's link: its settings and seed in the page's address fragment,
// "#fleta=3&nyjet=3-5&deget=4-7&lloji=dc&seed=6" ("nyjet" and "deget" only
// when a range was given; without "nyjet" the nodes are the form's default). The numbers' limits are the form's, checked
// by the core when the sheet is drawn; here only the fragment's shape.

export interface SheetSettings {
  count: string;
  nodes?: string;
  branches?: string;
  kind: 'dc' | 'ac';
  seed: string;
}

const NUMBER = /^[0-9]+$/;
const RANGE = /^[0-9]+(-[0-9]+)?$/;
const KNOWN = ['fleta', 'nyjet', 'deget', 'lloji', 'seed'];

export function isSheetFragment(fragment: string): boolean {
  return /^#fleta(=|&|$)/.test(fragment);
}

export function composeSheetFragment(settings: SheetSettings): string {
  const pairs = [`fleta=${settings.count}`];
  if (settings.nodes) pairs.push(`nyjet=${settings.nodes}`);
  if (settings.branches) pairs.push(`deget=${settings.branches}`);
  pairs.push(`lloji=${settings.kind}`, `seed=${settings.seed}`);
  return '#' + pairs.join('&');
}

// Each key once, each known, its value of the right shape: the settings,
// or what is wrong, in a sentence.
export function readSheetFragment(fragment: string): SheetSettings | string {
  const values = new Map<string, string>();
  for (const pair of fragment.replace(/^#/, '').split('&')) {
    const [key, value = ''] = pair.split('=', 2);
    if (!KNOWN.includes(key)) return `"${key}" nuk njihet.`;
    if (values.has(key)) return `"${key}" jepet dy herë.`;
    values.set(key, value);
  }
  const wrong = (key: string, shape: RegExp) => !shape.test(values.get(key) ?? '');
  if (wrong('fleta', NUMBER)) return 'fleta pret numrin e ushtrimeve.';
  if (values.has('nyjet') && wrong('nyjet', RANGE)) return 'nyjet pret A-B ose A.';
  if (values.has('deget') && wrong('deget', RANGE)) return 'deget pret C-D ose C.';
  const kind = values.get('lloji');
  if (kind !== 'dc' && kind !== 'ac') return 'lloji pret dc ose ac.';
  if (wrong('seed', NUMBER)) return 'seed pret një numër të plotë.';
  return {
    count: values.get('fleta')!,
    nodes: values.get('nyjet'),
    branches: values.get('deget'),
    kind,
    seed: values.get('seed')!,
  };
}

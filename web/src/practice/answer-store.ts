// The answers typed for a circuit, kept in this browser only, under a hash
// of the circuit's saved text: the same circuit practised again brings them
// back.
export interface StoredAnswers {
  potentials: string[];
  currents: string[];
}

// FNV-1a over the text's UTF-16 units, with the length beside it: a key,
// not a secret.
function keyOf(savedText: string): string {
  let hash = 0x811c9dc5;
  for (let i = 0; i < savedText.length; i++) {
    hash ^= savedText.charCodeAt(i);
    hash = Math.imul(hash, 0x01000193) >>> 0;
  }
  return `volterna-provo-${hash.toString(16).padStart(8, '0')}-${savedText.length}`;
}

export function loadAnswers(savedText: string): StoredAnswers {
  try {
    const stored = JSON.parse(localStorage.getItem(keyOf(savedText)) ?? 'null') as StoredAnswers | null;
    if (stored && Array.isArray(stored.potentials) && Array.isArray(stored.currents)) return stored;
  } catch {
    // Storage refused or a value not ours: start empty.
  }
  return { potentials: [], currents: [] };
}

export function saveAnswers(savedText: string, answers: StoredAnswers): void {
  try {
    localStorage.setItem(keyOf(savedText), JSON.stringify(answers));
  } catch {
    // Storage full or refused: the answers stay on the page only.
  }
}

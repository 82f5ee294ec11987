// A link offered to the user: put on the clipboard, and told so in the
// page's message box; where the browser refuses the clipboard, the link is
// shown to be copied by hand.
import { MessageBoxes } from '../messages';

export async function offerLink(url: string): Promise<void> {
  const messages = new MessageBoxes();
  try {
    await navigator.clipboard.writeText(url);
  } catch {
    await messages.show('Lidhja nuk u kopjua. Kopjojeni nga këtu:\n' + url);
    return;
  }
  await messages.show('Lidhja u kopjua.');
}

// The worked example, the help and the offline copy of the page.
import { mountExample } from './example/worked-example';
import { mountHelp } from './help/help-view';
import { Turns } from './example/surface';
import type { MessageBoxes } from './messages';
import { registerOffline } from './offline/register';

export function mountExtras(messages: MessageBoxes): void {
  const turns = new Turns();
  const example = mountExample(turns, messages);
  mountHelp(example, turns);
  registerOffline();
}

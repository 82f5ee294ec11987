// The worked example and the help, a script of their own beside the field's.
import { mountExample } from './example/worked-example';
import { mountHelp } from './help/help-view';
import { Turns } from './example/surface';
import type { MessageBoxes } from './messages';

export function mountExtras(messages: MessageBoxes): void {
  const turns = new Turns();
  mountHelp(mountExample(turns, messages), turns);
}

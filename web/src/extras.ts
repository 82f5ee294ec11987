// The worked example and the help, a script of their own beside the field's.
import { mountExample } from './example/worked-example';
import { mountHelp } from './help/help-view';

export function mountExtras(): void {
  mountHelp(mountExample());
}

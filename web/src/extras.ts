// The worked example, the help and the offline copy of the page.
import { mountExample } from './example/worked-example';
import { mountHelp } from './help/help-view';
import { registerOffline } from './offline/register';

export function mountExtras(): void {
  const example = mountExample();
  mountHelp(example);
  registerOffline();
}

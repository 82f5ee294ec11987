// A circuit shared by a link: the field's circuit put in the page's address
// and offered, and a circuit in the address opened as a file is. The link's
// form and limits are the core's (analysis/link); the zlib streams are the
// browser's.
import { core } from '../core';
import { deflated, inflated } from './zlib-streams';

// What the page lends the links: its field, its file's name and its
// question before typed text is lost.
export interface LinkHost {
  fieldText(): string;
  // The file label's name, if the field holds a file's circuit.
  fileName(): string | undefined;
  mayLeaveField(): Promise<boolean>;
  // Puts a circuit in the field as opening a file does; name '' for none.
  open(text: string, name: string): void;
  tell(message: string): Promise<void>;
}

function pageAddress(): string {
  return location.href.replace(/#.*$/s, '');
}

// "Kopjo lidhjen": the field's circuit in the address, then offered.
export async function copyCircuitLink(host: LinkHost): Promise<void> {
  const text = host.fieldText();
  const refusal = core().linkTextRefusal(text);
  if (refusal) {
    await host.tell(refusal);
    return;
  }
  const stream = await deflated(new TextEncoder().encode(text));
  const link = core().circuitLink(pageAddress(), stream, host.fileName() ?? '');
  history.replaceState(history.state, '', link);
  await (await import('./offer-link')).offerLink(link);
}

// The field's text a fragment's stream gives, or why there is none.
async function linkedText(stream: Uint8Array): Promise<{ text: string; fault: string }> {
  const limit = core().linkTextLimit();
  return core().linkedText(await inflated(stream, limit));
}

// Opens the circuit the page's address carries, if it carries one; any
// other fragment is left alone. A link that cannot be read is told and
// leaves the field as it was.
export async function openAddressCircuit(host: LinkHost): Promise<void> {
  const fragment = core().readCircuitFragment(location.hash.slice(1));
  if (!fragment.carriesCircuit) return;
  const linked = fragment.fault ? { text: '', fault: fragment.fault } : await linkedText(fragment.stream);
  if (linked.fault) {
    void host.tell(linked.fault);
    return;
  }
  if (!(await host.mayLeaveField())) return;
  host.open(linked.text, fragment.name);
}

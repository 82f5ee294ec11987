// Lets the browser run what waits (input, the network, a frame) before the
// next step of a long piece of work.
export function nextTask(): Promise<void> {
  return new Promise((resolve) => setTimeout(resolve, 0));
}

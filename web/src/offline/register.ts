// Usable without the network: the service worker that keeps the page's
// files (written into the build by offline-plugin.mjs). The manifest that
// makes the page installable is linked from index.html.

export function registerOffline(): void {
  const base = import.meta.env.BASE_URL;
  if (!import.meta.env.PROD || !('serviceWorker' in navigator)) return;
  const register = () => {
    navigator.serviceWorker.register(`${base}sw.js`).catch(() => undefined);
  };
  if (document.readyState === 'complete') register();
  else window.addEventListener('load', register, { once: true });
}

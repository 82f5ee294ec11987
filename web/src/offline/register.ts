// Installable and usable without the network: the manifest and the service
// worker that keeps the page's files (written into the build by
// offline-plugin.ts).

function linkOnce(rel: string, href: string, extra: Record<string, string> = {}): void {
  if (document.head.querySelector(`link[rel="${rel}"]`)) return;
  const link = document.createElement('link');
  link.rel = rel;
  link.href = href;
  for (const [name, value] of Object.entries(extra)) link.setAttribute(name, value);
  document.head.append(link);
}

export function registerOffline(): void {
  const base = import.meta.env.BASE_URL;
  linkOnce('manifest', `${base}manifest.webmanifest`);
  linkOnce('icon', `${base}icons/volterna.svg`, { type: 'image/svg+xml' });
  if (!import.meta.env.PROD || !('serviceWorker' in navigator)) return;
  const register = () => {
    navigator.serviceWorker.register(`${base}sw.js`).catch(() => undefined);
  };
  if (document.readyState === 'complete') register();
  else window.addEventListener('load', register, { once: true });
}

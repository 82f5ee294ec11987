import type { Plugin } from 'vite';
export function writeServiceWorker(outDir: string): { version: string; files: string[] };
export function offlineCopy(): Plugin;

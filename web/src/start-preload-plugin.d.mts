import type { Plugin } from 'vite';
export function startPreload(): Plugin;

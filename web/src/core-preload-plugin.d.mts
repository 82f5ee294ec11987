import type { Plugin } from 'vite';
export function corePreload(): Plugin;

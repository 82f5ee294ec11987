import { START_TEXT } from '../start-text';

// The instructions the page starts with and the help shows again: the input
// field's text as designed (instructions, the skeleton of a circuit file, a
// closing hint).
export const INSTRUCTIONS =
  '1. Caktoni nyjet e qarkut duke inkuadruar çdo element të tij në një degë ' +
  'të përgjithësuar siç tregohet në figurë.\n' +
  '2. Emërtoni nyjet 1, 2, 3, ... N (nyja N konsiderohet e tokëzuar)\n' +
  '3. Shkruani në fushën jeshile informacionin për çdo degë (shiko shembujt) ' +
  'duke respektuar rrjeshtat:\n' +
  '\n' +
  START_TEXT +
  '...................  klikoni : (1)  "Save / Save as:",  (2)  "Llogarit qarkun"\n';

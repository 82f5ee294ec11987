// The instructions the page starts with and the help shows again: the input
// field's text as the desktop window has it designed (instructions, the
// skeleton of a circuit file, a closing hint), read from the file the core
// holds it from.
import designText from '../../../analysis/field/field_design_text.txt?raw';

export const INSTRUCTIONS: string = designText;

// Where the worked example stands: the step on show (0 to 22) and the line
// of the example circuit's description that each step prints.

export const LAST_STEP = 22;

// The step that types the two lines naming the branch fields.
export const TYPING_STEP = 14;
export const BRANCH_LIST_TITLE = 'Informacioni për degët (referoju figurës):';
export const BRANCH_FIELD_NAMES = 'NyjaA , NyjaB, r + jX, Er + jEi, Jr + jJi';

// Each printed at the step of its index; steps not listed print nothing.
export const EXAMPLE_LINES: readonly string[] = (() => {
  const lines: string[] = new Array(LAST_STEP + 3).fill('');
  lines[1] = 'numëri i nyjeve:';
  lines[5] = '5';
  lines[6] = 'numëri i degëve:';
  lines[13] = '8';
  lines[15] = '1, 2, 15 + j3, 0, 3 + j2';
  lines[16] = '1, 3, 5 - j, 0, 0';
  lines[17] = '3, 5, 10 + j2, 20 , 2 + j';
  lines[18] = '2, 3, 10 + j4, 0, 0';
  lines[19] = '3, 5, -j4, 0, 0';
  lines[20] = '3, 4, 30, 0, 0';
  lines[21] = '2, 4, 30 + j2, 20 + j2, 0';
  lines[22] = '4, 5, 4 +j6, 0, 0';
  return lines;
})();

export class WalkThrough {
  step = 0;

  restart(): void {
    this.step = 0;
  }

  atLastStep(): boolean {
    return this.step >= LAST_STEP;
  }

  next(): void {
    if (!this.atLastStep()) this.step++;
  }

  stepLine(): string {
    return EXAMPLE_LINES[this.step];
  }

  typesFieldNames(): boolean {
    return this.step === TYPING_STEP;
  }
}

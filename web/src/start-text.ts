// The field as the page starts: the skeleton of a circuit file.
export const START_TEXT =
  'numëri i nyjeve:\n' +
  '?\n' +
  'numëri i degëve:\n' +
  '?\n' +
  'Informacioni për degët (referoju figurës):\n' +
  'NyjaA,   NyjaB,    R+jX,   Er+jEi,   Jr+jJi   \n' +
  '?, ?, ?, ?, ?\n' +
  '?, ?, ?, ?, ?\n' +
  '?, ?, ?, ?, ?\n';

#!/usr/bin/env node
// The shapes the core hands the page, as the bindings register them
// (web/core/page_bindings.cpp) and as the page's TypeScript declares them
// (web/src/volterna-core.d.ts): every value object and class an interface of the same
// name with the same fields, every function a method of VolternaCore. A
// field added on one side and not the other fails here; TypeScript then
// finds every place that must handle it.
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const WEB = join(dirname(fileURLToPath(import.meta.url)), '..');
const bindings = readFileSync(join(WEB, 'core', 'page_bindings.cpp'), 'utf8');
const declarations = readFileSync(join(WEB, 'src', 'volterna-core.d.ts'), 'utf8');

// value_object<T>("Name").field("a", ...).field("b", ...) -> Name: [a, b]
function registeredObjects(source) {
  const objects = new Map();
  for (const match of source.matchAll(/value_object<[^>]+>\("(\w+)"\)((?:\s*\.field\("\w+",[^)]*\))*)/g)) {
    objects.set(match[1], [...match[2].matchAll(/\.field\("(\w+)"/g)].map((m) => m[1]).sort());
  }
  return objects;
}

// class_<T>("Name").function("a", ...).property("b", ...) -> Name: [a, b]
function registeredClasses(source) {
  const classes = new Map();
  for (const match of source.matchAll(/class_<[^>]+>\("(\w+)"\)((?:\s*\.(?:function|property)\("\w+",[^)]*\))*)/g)) {
    classes.set(match[1], [...match[2].matchAll(/\.(?:function|property)\("(\w+)"/g)].map((m) => m[1]).sort());
  }
  return classes;
}

function registeredFunctions(source) {
  return [...source.matchAll(/emscripten::function\("(\w+)"/g)].map((m) => m[1]).sort();
}

// export interface Name { a: ...; b(...): ...; } -> Name: [a, b]
function declaredInterfaces(source) {
  const interfaces = new Map();
  for (const match of source.matchAll(/export interface (\w+) \{([^}]*)\}/g)) {
    const members = [...match[2].matchAll(/^\s*(\w+)\s*[:(]/gm)].map((m) => m[1]).sort();
    interfaces.set(match[1], members);
  }
  return interfaces;
}

const faults = [];
const objects = new Map([...registeredObjects(bindings), ...registeredClasses(bindings)]);
const interfaces = declaredInterfaces(declarations);
if (objects.size === 0) faults.push('no value objects found in the bindings');
for (const [name, fields] of objects) {
  const declared = interfaces.get(name);
  if (!declared) faults.push(`${name}: registered, not declared`);
  else if (declared.join() !== fields.join()) faults.push(`${name}: registered ${fields}, declared ${declared}`);
}
for (const name of interfaces.keys()) {
  if (name !== 'VolternaCore' && !objects.has(name)) faults.push(`${name}: declared, not registered`);
}
const functions = registeredFunctions(bindings);
const methods = interfaces.get('VolternaCore') ?? [];
if (functions.join() !== methods.join()) faults.push(`functions ${functions}, VolternaCore declares ${methods}`);

if (faults.length) {
  for (const fault of faults) console.error(`not ok: ${fault}`);
  process.exit(1);
}
console.log(`ok: ${objects.size} value objects and classes and ${functions.length} functions as declared`);

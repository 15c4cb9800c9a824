"""Finds the families, makes what is out of date and removes what is no longer wanted."""

import ast
import functools
import hashlib
import importlib
import json
import os
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from art.kit import drawing, gltf, synth
from art.kit.assets import declared_in

SOURCE_ROOT = Path(__file__).resolve().parent.parent
KINDS = {"models": (".glb", gltf.encode), "textures": (".png", drawing.encode), "sounds": (".wav", synth.encode)}
RECORD_NAME = ".art_record.json"
MAX_WORKERS = 4


def build(out):
    """Brings the folder `out` up to date and answers the paths that were made, relative to it."""
    owners = _owners()
    record = _read_record(out)
    digests = {path: _digest(module) for path, module in owners.items()}
    outdated = [path for path in owners if record.get(path) != digests[path] or not (out / path).exists()]

    # Until the run has ended well, nothing may vouch for a file that it might have replaced.
    _write_record(out, {path: digests[path] for path in owners if path not in outdated})
    with ProcessPoolExecutor(min(MAX_WORKERS, os.cpu_count() or 1)) as workers:
        modules = sorted({owners[path] for path in outdated})
        for files in workers.map(_make, modules):
            for path, data in files.items():
                _write(out / path, data)
    _remove_strays(out, owners)
    _write_record(out, digests)
    return outdated


def _outputs(module):
    """The (relative path, maker) of each asset of a module. Its family is its first name below the kind."""
    _, kind, family, *_ = module.split(".")
    importlib.import_module(module)
    return [(f"{kind}/{family}/{name}{KINDS[kind][0]}", maker) for name, maker in declared_in(module)]


def _owners():
    """The module that makes each output."""
    owners = {}
    for kind in KINDS:
        for file in sorted((SOURCE_ROOT / "art" / kind).rglob("[!_]*.py")):
            module = ".".join(file.relative_to(SOURCE_ROOT).with_suffix("").parts)
            for path, _ in _outputs(module):
                if path in owners:
                    raise ValueError(f"{path} is declared twice: in {owners[path]} and in {module}")
                owners[path] = module
    return owners


def _make(module):
    encode = KINDS[module.split(".")[1]][1]
    return {path: encode(maker()) for path, maker in _outputs(module)}


def _source_of(module):
    path = SOURCE_ROOT.joinpath(*module.split("."))
    return path / "__init__.py" if path.is_dir() else path.with_suffix(".py")


@functools.cache
def _imports(module):
    """Those of our own modules that a module imports directly."""
    names = set()
    for node in ast.walk(ast.parse(_source_of(module).read_bytes())):
        if isinstance(node, ast.Import):
            names.update(alias.name for alias in node.names)
        elif isinstance(node, ast.ImportFrom):
            if node.level:
                raise ValueError(f"{module}: import by full name, so that changes are noticed")
            names.update([node.module], (f"{node.module}.{alias.name}" for alias in node.names))
    return {name for name in names if name.startswith("art.") and _source_of(name).exists()}


@functools.cache
def _digest(module):
    """A hash of all the source that a module's outputs depend on."""
    encode = KINDS[module.split(".")[1]][1]
    seen, pending = set(), {module, encode.__module__}
    while pending:
        seen |= pending
        pending = set().union(*map(_imports, pending)) - seen
    return hashlib.sha256(b"".join(_source_of(name).read_bytes() for name in sorted(seen))).hexdigest()


def _read_record(out):
    try:
        return json.loads((out / RECORD_NAME).read_text())
    except (FileNotFoundError, json.JSONDecodeError):
        return {}


def _write_record(out, digests):
    _write(out / RECORD_NAME, json.dumps(digests, indent=1, sort_keys=True).encode())


def _write(path, data):
    if path.exists() and path.read_bytes() == data:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)


def _remove_strays(out, wanted):
    for kind, (suffix, _) in KINDS.items():
        for file in (out / kind).glob(f"*/*{suffix}"):
            if file.relative_to(out).as_posix() not in wanted:
                file.unlink()

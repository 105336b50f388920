"""Writes template JSON in the project's compact style: short arrays and small objects on one line."""
import json


def _inline(value):
    text = json.dumps(value, ensure_ascii=False)
    return text if len(text) <= 96 else None


def dumps(value, indent=0):
    pad = "  " * indent
    if isinstance(value, dict):
        one = _inline(value)
        if one is not None and "children" not in value:
            return one
        items = [f'{pad}  {json.dumps(k)}: {dumps(v, indent + 1)}' for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(value, list):
        one = _inline(value)
        if one is not None:
            return one
        items = [f"{pad}  {dumps(v, indent + 1)}" for v in value]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    return json.dumps(value, ensure_ascii=False)


def write(path, value):
    with open(path, "w", encoding="utf-8") as out:
        out.write(dumps(value) + "\n")

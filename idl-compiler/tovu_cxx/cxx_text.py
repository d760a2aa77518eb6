"""Pieces of C++ text the interface generators share: namespace blocks, indentation and
class heads, in the layout of the root .clang-format."""

from tovu_cxx.arguments import identifier


def namespaces(names, poa=False):
    """Opens the namespaces of the module path @a names (the first one POA_ prefixed for
    skeletons); returns (opening text, indent inside, closing text)."""
    text = ""
    indent = ""
    for i, name in enumerate(names):
        spelled = ("POA_" if poa and i == 0 else "") + identifier(name)
        text += "%snamespace %s\n%s{\n" % (indent, spelled, indent)
        indent += "  "
    close = "".join("  " * depth + "}\n" for depth in reversed(range(len(names))))
    return text, indent, close


def indented(text, indent):
    """@a text with every non-empty line indented by @a indent."""
    return "\n".join((indent + l if l.strip() else l) for l in text.split("\n"))


def in_namespaces(names, text, poa=False):
    """@a text (declarations) inside the namespaces of @a names."""
    opened, indent, close = namespaces(names, poa)
    return opened + indented(text, indent) + "\n" + close


def class_head(name, bases):
    """"class NAME : public virtual BASE, ..." on one line where it fits."""
    derivation = ", ".join("public virtual " + b for b in bases)
    line = "class %s : %s" % (name, derivation)
    if len(line) <= 96:
        return [line]
    return ["class " + name, "  : " + derivation]


def once(ctx, key):
    """True the first time @a key is asked for in this run's output."""
    done = ctx.__dict__.setdefault("_interfaces_done", set())
    if key in done:
        return False
    done.add(key)
    return True


def wrapped_call(indent, head, args, tail=";", columns=100):
    """"HEAD (A, B, ...)TAIL" at @a indent, its arguments continued under the first one
    when the line would pass @a columns."""
    line = "%s%s (%s)%s" % (indent, head, ", ".join(args), tail)
    if len(line) <= columns or not args:
        return line
    lines = []
    current = "%s%s (" % (indent, head)
    pad = " " * len(current)
    for i, a in enumerate(args):
        piece = a + (", " if i + 1 < len(args) else ")" + tail)
        if (len(current) + len(piece.rstrip()) > columns and current.strip()
                and not current.endswith("(")):
            lines.append(current.rstrip())
            current = pad
        current += piece
    lines.append(current)
    return "\n".join(lines)


def write(writer, text):
    """Writes @a text, whole top-level blocks, at file scope."""
    writer.enter([])
    writer(text.strip("\n"))
    writer.blank()

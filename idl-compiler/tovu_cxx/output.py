"""Text writers for the generated files: indentation and C++ namespace tracking."""


class Writer:
    """Collects the lines of one generated file.

    Declarations are written in IDL order; `enter (scope)` opens and closes C++ namespaces so
    that each declaration lands in the namespace of its IDL scope, and `enter ([])` returns to
    the global scope for the free operator functions."""

    INDENT = "  "
    COLUMNS = 100

    def __init__(self):
        self.lines = []
        self.level = 0
        self.scope = []
        # Lines between two declarations at global scope, where the text may be cut.
        self.marks = []

    def __call__(self, text=""):
        """Writes `text`, one line per line of it, at the current indentation."""
        for line in text.split("\n"):
            self.lines.extend(wrap(self.INDENT * self.level + line, self.COLUMNS) if line
                              else [""])

    def blank(self):
        if self.lines and self.lines[-1] != "" and not self.lines[-1].endswith("{"):
            self.lines.append("")

    def indent(self):
        self.level += 1

    def dedent(self):
        assert self.level > 0
        self.level -= 1

    def enter(self, scope):
        """Makes `scope` (a list of C++ namespace names) the current namespace."""
        common = 0
        while (common < len(scope) and common < len(self.scope)
               and scope[common] == self.scope[common]):
            common += 1
        while len(self.scope) > common:
            self.dedent()
            self("} // namespace " + self.scope.pop())
            self.blank()
        while len(self.scope) < len(scope):
            self.blank()
            name = scope[len(self.scope)]
            self("namespace " + name)
            self("{")
            self.indent()
            self.scope.append(name)

    def text(self):
        self.enter([])
        body = "\n".join(self.lines).rstrip("\n")
        return body + "\n"

    def mark(self):
        """Notes that a declaration starts here: what comes before does not refer to what
        the declaration writes after, so the text may be cut here."""
        if not self.scope:
            self.marks.append(len(self.lines))

    def parts(self, count):
        """The text cut into `count` parts, each cut at the mark nearest to its share of
        the lines; parts beyond the marks are empty."""
        self.enter([])
        total = len(self.lines)
        bounds = [0]
        for k in range(1, count):
            later = [mark for mark in self.marks if bounds[-1] < mark < total]
            if not later:
                break
            bounds.append(min(later, key=lambda mark: abs(mark - total * k / count)))
        bounds.append(total)
        parts = ["\n".join(self.lines[a:b]).strip("\n") + "\n" for a, b in zip(bounds, bounds[1:])]
        return parts + [""] * (count - len(parts))


def wrap(line, columns):
    """Breaks a line longer than `columns` after the last ", " that fits, continuing four
    columns deeper than the line starts; a line without such a place stays long."""
    lines = []
    indent = " " * (len(line) - len(line.lstrip()) + 4)
    while len(line) > columns:
        cut = line.rfind(", ", 0, columns - 1)
        if cut <= len(indent):
            break
        lines.append(line[:cut + 1])
        line = indent + line[cut + 2:]
    lines.append(line)
    return lines

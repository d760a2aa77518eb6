"""Interfaces: reference classes, narrowing, traits, stubs, interface type codes and the
Any operators of references. Called by the driver in IDL order."""


def emit_forward(ctx, node):
    """A forward-declared interface."""


def emit_interface(ctx, node):
    """An interface with its operations and attributes."""

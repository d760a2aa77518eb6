"""Tie templates POA_<module>::<Interface>_tie<T> (XS_T.h)."""

"""Skeletons POA_<module>::<Interface> (XS.h, XS.cpp)."""

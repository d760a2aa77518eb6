"""tovu_cxx: the omniidl back end that writes C++ for the Tovu ORB (the TAO mapping)."""

from tovu_cxx import driver

usage_string = """\
  -Wbo=DIR                write the output files into DIR
  -Wbexport_macro=M       mark exported declarations with M
  -Wbexport_include=F     include F from the generated headers
  -Wbsplit=N              write XC.cpp's definitions into N files (XC.cpp, XC_2.cpp ...)"""


def run(tree, args):
    driver.run(tree, args)

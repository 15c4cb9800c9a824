"""How a family module declares what it makes."""

import collections
import functools

_declared = collections.defaultdict(list)


def asset(maker):
    """Declares a function without arguments as the maker of the asset of its name."""
    _declared[maker.__module__].append((maker.__name__, maker))
    return maker


def variants(**arguments_by_name):
    """Declares one asset for each keyword, made by calling the function with that keyword's dict of arguments."""

    def declare(maker):
        for name, arguments in arguments_by_name.items():
            _declared[maker.__module__].append((name, functools.partial(maker, **arguments)))
        return maker

    return declare


def takes(count):
    """Declares `name_1` to `name_<count>`, made by calling the function with `take` set to that number."""
    return lambda maker: variants(**{f"{maker.__name__}_{n}": {"take": n} for n in range(1, count + 1)})(maker)


def declared_in(module):
    """The (name, maker) pairs that an imported module has declared."""
    return _declared[module]

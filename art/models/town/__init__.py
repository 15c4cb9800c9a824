"""The town: buildings, streets, plants and the things that lie about in it."""

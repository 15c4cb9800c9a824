"""The town's NPC frogs."""

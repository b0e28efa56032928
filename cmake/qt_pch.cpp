// Carries the shared precompiled Qt header; holds no code of its own.

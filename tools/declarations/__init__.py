"""Reading *.decl.toml descriptions and writing the C++ they declare.

lecture reads and checks a description into the model of modele; types
knows how each field type is stored, compared and carried; enregistrements,
tables and parametres write the C++ of each kind of declaration; registre
writes a library's list of declared tables and parameter sets.
"""

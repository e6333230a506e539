// Stands in as the only source of a program library whose files have not arrived yet.

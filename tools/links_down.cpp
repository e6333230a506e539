// The program of a tier link check: it links one tier library whole on top of the libraries of
// the tiers below it that it names, so that a call up the tiers is an undefined reference. It is
// never run.
int main() { return 0; }

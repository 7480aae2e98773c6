// Start-up of the net forms of the product's tables and settings: nothing is
// registered yet.

void InitialiserUnites_model_nettables() {}

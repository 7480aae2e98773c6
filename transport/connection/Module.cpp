#include "transport/connection/IntermediaireReseau.h"

void InitialiserUnites_transport_connection() { InitialiserUnite_IntermediaireReseau(); }

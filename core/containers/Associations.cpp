#include "core/containers/Associations.h"

template class TAssociationModele<QString, TObject*, TOrdreCleTexte, TOrdreAdresse<TObject*>>;
template class TAssociationModele<QString, Cardinal, TOrdreCleTexte, TOrdreNaturel<Cardinal>>;
template class TAssociationModele<QString, double, TOrdreCleTexte, void>;
template class TAssociationModele<Cardinal, Cardinal, TOrdreNaturel<Cardinal>, TOrdreNaturel<Cardinal>>;
template class TAssociationModele<Cardinal, TObject*, TOrdreNaturel<Cardinal>, TOrdreAdresse<TObject*>>;
template class TAssociationModele<TObject*, TObject*, TOrdreAdresse<TObject*>, TOrdreAdresse<TObject*>>;

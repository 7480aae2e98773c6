#include "core/containers/Mappings.h"

template struct TEMPLATE_MAPPING<Integer, Integer, TOrdreNaturel<Integer>, TOrdreNaturel<Integer>>;
template struct TEMPLATE_MAPPING<Cardinal, Integer, TOrdreNaturel<Cardinal>, TOrdreNaturel<Integer>>;
template struct TEMPLATE_MAPPING<Cardinal, Cardinal, TOrdreNaturel<Cardinal>, TOrdreNaturel<Cardinal>>;
template struct TEMPLATE_MAPPING<QString, TObject*, TOrdreTexteOrdinal, void>;
template struct TEMPLATE_MAPPING<Integer, TypeEnsembleInteger, TOrdreNaturel<Integer>, TOrdreCollection<TypeEnsembleInteger>>;
template struct TEMPLATE_MAPPING<Cardinal, TypeListeCardinal, TOrdreNaturel<Cardinal>, TOrdreCollection<TypeListeCardinal>>;
template struct TEMPLATE_MAPPING<TypeDeuxIntegers, TypeListeInteger, TOrdreNaturel<TypeDeuxIntegers>,
                                 TOrdreCollection<TypeListeInteger>>;

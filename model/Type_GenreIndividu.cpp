#include "model/Type_GenreIndividu.h"

QString LibellePlurielGenreIndividu(TypeGenreIndividu AGenre)
{
    using namespace RS_Type_GenreIndividu;
    static const TChaineRessource* const pluriels[] = {&SPlurielEnseignant, &SPlurielEtudiant,
                                                       &SPlurielParent, &SPlurielPersonnel,
                                                       &SPlurielResponsableEntreprise, &SPlurielMaitreDeStage};
    const auto ordinal = std::size_t(AGenre);
    return ordinal < std::size(pluriels) ? pluriels[ordinal]->Texte() : QString();
}

Integer CodeGenreIndividu(TypeGenreIndividu AGenre)
{
    static const Integer codes[] = {100, 102, 101, 103, 106, 104};
    const auto ordinal = std::size_t(AGenre);
    return ordinal < std::size(codes) ? codes[ordinal] : 0;
}

QString PrefixeGenreIndividu(TypeGenreIndividu AGenre)
{
    const QString code = CodeValeur(AGenre);
    return code.isEmpty() ? QString() : code + u'_';
}

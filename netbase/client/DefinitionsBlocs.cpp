#include "netbase/client/DefinitionsBlocs.h"

#include "netbase/base/NetXi.h"

#include <algorithm>

namespace {
bool Avant(const TypeArticleDefinitionBlocNetXi& A, const QString& ANom, Cardinal AIdent)
{
    const int c = A.NomNetDonnees.compare(ANom);
    return c < 0 || (c == 0 && A.IdentDebut < AIdent);
}
} // namespace

qsizetype TGestionDefinitionBlocsNetXi::Indice(const QString& ANom, Cardinal AIdentDebut) const
{
    const auto it = std::lower_bound(FDefinitions.cbegin(), FDefinitions.cend(), 0,
                                     [&](const TypeArticleDefinitionBlocNetXi& d, int) { return Avant(d, ANom, AIdentDebut); });
    return it - FDefinitions.cbegin();
}

void TGestionDefinitionBlocsNetXi::Ajouter(const TypeArticleDefinitionBlocNetXi& ADefinition)
{
    // After the blocks of the same start, so that blocks read keep the order
    // they were written in.
    qsizetype i = Indice(ADefinition.NomNetDonnees, ADefinition.IdentDebut);
    while (i < FDefinitions.size() && FDefinitions.at(i).NomNetDonnees == ADefinition.NomNetDonnees
           && FDefinitions.at(i).IdentDebut == ADefinition.IdentDebut)
        ++i;
    FDefinitions.insert(i, ADefinition);
}

void TGestionDefinitionBlocsNetXi::NoterArticle(TNetXi* ANetTable, Int64 ADebut, Int64, Cardinal AIdent, Cardinal ANumeroOrdre,
                                                Cardinal ANombre)
{
    if (ANetTable)
        NoterArticleBloc(ANetTable->Nom(), ANetTable->ArticlesParBloc(), ADebut, AIdent, ANumeroOrdre, ANombre);
}

void TGestionDefinitionBlocsNetXi::NoterArticleBloc(const QString& ANom, Cardinal AArticlesParBloc, Int64 ADebut, Cardinal AIdent,
                                                    Cardinal ANumeroOrdre, Cardinal ANombre)
{
    if (!FActif)
        return;
    const Cardinal b = std::max<Cardinal>(AArticlesParBloc, 1);
    const Cardinal d = ANumeroOrdre % b;
    if (d == 1 || b == 1) {
        Ajouter({ANom, AIdent, 0, ADebut});
        FBlocEnCours = true;
        FNomEnCours = ANom;
        FIdentEnCours = AIdent;
    }
    if (d == 0 || ANumeroOrdre == ANombre) {
        const qsizetype i = FBlocEnCours ? Indice(FNomEnCours, FIdentEnCours) : FDefinitions.size();
        if (!FBlocEnCours || FNomEnCours != ANom || i >= FDefinitions.size() || FDefinitions.at(i).IdentDebut != FIdentEnCours)
            throw Exception(Format(RS_DefinitionsBlocs::SBlocSansDebut.Texte(), {ANom}));
        FDefinitions[i].IdentFin = AIdent;
        FBlocEnCours = false;
    }
}

QList<TypeBlocArticles> TGestionDefinitionBlocsNetXi::BlocsDeNetDonnee(const QString& ANom)
{
    QList<TypeBlocArticles> blocs;
    for (qsizetype i = Indice(ANom, 0); i < FDefinitions.size() && FDefinitions.at(i).NomNetDonnees == ANom; ++i) {
        const auto& d = FDefinitions.at(i);
        blocs.append({d.PositionDebutArticle, d.IdentDebut, d.IdentFin});
    }
    return blocs;
}

void TGestionDefinitionBlocsNetXi::EcrireDefinitionsBlocs(IFormatter* AFormateur)
{
    AFormateur->EcrireCardinal(CanaryDefinitionsBlocs);
    for (qsizetype i = 0; i < FDefinitions.size();) {
        const QString nom = FDefinitions.at(i).NomNetDonnees;
        qsizetype fin = i;
        while (fin < FDefinitions.size() && FDefinitions.at(fin).NomNetDonnees == nom)
            ++fin;
        AFormateur->EcrireString(nom);
        AFormateur->EcrireLongInt(Integer(fin - i));
        for (; i < fin; ++i) {
            const auto& d = FDefinitions.at(i);
            AFormateur->EcrireCardinal(d.IdentDebut);
            AFormateur->EcrireCardinal(d.IdentFin);
            AFormateur->EcrireInt64(d.PositionDebutArticle);
        }
    }
}

void TGestionDefinitionBlocsNetXi::LireDefinitionsBlocs(IFormatter* AFormateur)
{
    FDefinitions.clear();
    FBlocEnCours = false;
    TStream* flux = AFormateur->GetFlux();
    Cardinal canary = 0;
    if (flux->Size() - flux->Position() < 4 || AFormateur->LireCardinal(canary) != 4 || canary != CanaryDefinitionsBlocs)
        throw Exception(RS_DefinitionsBlocs::SCanary.Texte());
    constexpr Int64 tailleBloc = 4 + 4 + 8;
    while (flux->Position() < flux->Size()) {
        QString nom;
        Integer nombre = -1;
        if (AFormateur->LireString(nom) < 0 || AFormateur->LireLongInt(nombre) != 4)
            throw EReadError();
        // The count is checked against what remains before anything grows.
        if (nombre < 0 || Int64(nombre) * tailleBloc > flux->Size() - flux->Position())
            throw EReadError(Format(RS_DefinitionsBlocs::SNombreBlocs.Texte(), {nom}));
        for (Integer k = 0; k < nombre; ++k) {
            TypeArticleDefinitionBlocNetXi d;
            d.NomNetDonnees = nom;
            AFormateur->LireCardinal(d.IdentDebut);
            AFormateur->LireCardinal(d.IdentFin);
            AFormateur->LireInt64(d.PositionDebutArticle);
            Ajouter(d);
        }
    }
}

#include "model/nettables/NetTableOB_Cours.h"

#include "model/nettables/ConversionsReferencesNet.h"
#include "model/ParametresOB_Configuration.h"
#include "model/ParametresOB_Temps.h"
#include "model/TableOB_Ponderation.h"
#include "model/TableOB_RelationParenteCours.h"
#include "model/TableOB_TypologieCours.h"

#include "core/valeurs/NetException.h"

namespace {

template <class T>
T* Table(TNetXi* ANetTable)
{
    TBaseXi* xi = ANetTable->NetBase()->BaseXi();
    return xi ? xi->GetTable<T>() : nullptr;
}

// Weightings without article take the protected default one; a typology
// without article the table's default (an ident 0 stays 0).
template <class TNet>
void LireReferencesParDefaut(TNetXi* ANetTable, Ref<IResultat>& AResultat, const TNet& ANet, TypeCours& AArticle)
{
    TXiPonderation* ponderations = Table<TXiPonderation>(ANetTable);
    const Cardinal ponderationDefaut = ponderations ? ponderations->NumeroPonderationParDefaut() : 0;
    auto ponderation = [&](Cardinal AIdent) {
        return NumeroArticleDepuisIdent(ponderations, AIdent, true, ANetTable->Xi(), AResultat, true, ponderationDefaut);
    };
    AArticle.NumeroPonderationAvantApport = ponderation(ANet.IdentPonderationAvantApport);
    AArticle.NumeroPonderationApresApport = ponderation(ANet.IdentPonderationApresApport);
    AArticle.NumeroPonderationT2 = ponderation(ANet.IdentPonderationT2);
    TXiTypologieCours* typologies = Table<TXiTypologieCours>(ANetTable);
    AArticle.NumeroTypologie = NumeroArticleDepuisIdent(typologies, ANet.IdentTypologie, false, ANetTable->Xi(), AResultat, true,
                                                        typologies ? typologies->NumeroAucune() : 0);
}

template <class TNet>
void LireAvant15_0_0(TNetXi* ANetTable, Ref<IResultat>& AResultat, const TNet& ANet, TypeCours& AArticle)
{
    LireReferencesParDefaut(ANetTable, AResultat, ANet, AArticle);
    AArticle.Etat = EtatCoursDepuisAvant15_0_0(ANet.Etat, AArticle.Memo);
    if (ANet.Etat != TypeEtatCoursAvant15_0_0::NonPlacable)
        return;
    if (TDictionnaireConvertisseurs* d = ANetTable->NetBase()->Convertisseurs())
        if (auto* controle = dynamic_cast<TControleSuppressionCoursNonPlacablesAvant15_0_0*>(
                d->Get(QString::fromUtf16(TControleSuppressionCoursNonPlacablesAvant15_0_0::Nom))))
            controle->AjouterIdent(ANet.Ident);
}

template <class P>
P* ParametresDe(TBaseXi* ABaseXi)
{
    for (TParametresBase* p : ABaseXi->Parametres())
        if (auto* trouve = dynamic_cast<P*>(p))
            return trouve;
    return nullptr;
}

Integer Precedence(TypeEtatCours AEtat)
{
    switch (AEtat) {
    case TypeEtatCours::EnEchec:
        return 5;
    case TypeEtatCours::APoser:
        return 4;
    case TypeEtatCours::Pose:
        return 3;
    case TypeEtatCours::TjsPose:
        return 2;
    case TypeEtatCours::Impose:
        return 1;
    }
    return 0;
}

} // namespace

TypeEtatCours EtatCoursDepuisAvant15_0_0(TypeEtatCoursAvant15_0_0 AEtat, QString& AMemo)
{
    if (AEtat != TypeEtatCoursAvant15_0_0::NonPlacable)
        return TypeEtatCours(Byte(AEtat) <= Byte(TypeEtatCours::APoser) ? Byte(AEtat) : Byte(TypeEtatCours::APoser));
    const QString marque = RS_NetTableOB_Cours::SAncienCoursNonPlacable.Texte();
    AMemo = AMemo.isEmpty() ? marque : marque + QStringLiteral(" - ") + AMemo;
    return TypeEtatCours::APoser;
}

void TNetCours::CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetCours& ANet, TypeCours& AArticle, bool)
{
    LireReferencesParDefaut(this, AResultat, ANet, AArticle);
}

void TNetCours::CompleterArticleEnNet(Ref<IResultat>& AResultat, const TypeCours& AArticle, TypeNetCours& ANet, bool, Cardinal)
{
    if (AArticle.Persistance == TypePersistance::epLocale)
        LeverErreurNet<EExceptionSerialisationArticle>(RS_NetTableOB_Cours::SCoursLocal.Texte());
    TXiPonderation* ponderations = Table<TXiPonderation>(this);
    ANet.IdentPonderationAvantApport = IdentDepuisNumeroArticle(ponderations, AArticle.NumeroPonderationAvantApport, true, Xi(), AResultat);
    ANet.IdentPonderationApresApport = IdentDepuisNumeroArticle(ponderations, AArticle.NumeroPonderationApresApport, true, Xi(), AResultat);
    ANet.IdentPonderationT2 = IdentDepuisNumeroArticle(ponderations, AArticle.NumeroPonderationT2, true, Xi(), AResultat);
    ANet.IdentTypologie = IdentDepuisNumeroArticle(Table<TXiTypologieCours>(this), AArticle.NumeroTypologie, false, Xi(), AResultat);
}

void TNetCoursAvant15_0_0::CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetCoursAvant15_0_0& ANet, TypeCours& AArticle,
                                                 bool)
{
    LireAvant15_0_0(this, AResultat, ANet, AArticle);
}

void TNetCoursAvant13_0_0::CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetCoursAvant13_0_0& ANet, TypeCours& AArticle,
                                                 bool)
{
    LireAvant15_0_0(this, AResultat, ANet, AArticle);
}

TypeEtatCours EtatFusionneDesFils(const QList<TypeEtatCours>& AEtats)
{
    TypeEtatCours etat = TypeEtatCours::Impose;
    for (TypeEtatCours e : AEtats)
        if (Precedence(e) > Precedence(etat))
            etat = e;
    return etat;
}

TObject* CreerControleSuppressionCoursNonPlacables(TNetBase* ANetBase)
{
    return Nouveau<TControleSuppressionCoursNonPlacablesAvant15_0_0>(ANetBase->BaseXi());
}

Ref<IResultat> TControleSuppressionCoursNonPlacablesAvant15_0_0::Executer()
{
    if (!FBaseXi)
        return {};
    TCardinalDynArray idents;
    for (Cardinal ident : FIdents)
        idents.append(ident);
    if (auto* configuration = ParametresDe<TParametresConfiguration>(FBaseXi))
        configuration->SetListeCoursNonPlacables_Avant15_0_0(idents);
    auto* cours = FBaseXi->GetTable<TXiCours>();
    auto* parentes = FBaseXi->GetTable<TXiRelationParenteCours>();
    auto* temps = ParametresDe<TParametresTemps>(FBaseXi);
    if (!cours || !parentes)
        return {};
    for (Cardinal ident : idents) {
        const Cardinal numero = cours->ChercherParIdent(ident);
        TypeCours fils;
        if (!numero || !cours->TryLire(numero, fils) || fils.ParenteCours != TypeParenteCours::CoursFils)
            continue;
        const Cardinal pere = parentes->CoursPere(numero);
        TypeCours article;
        if (!pere || !cours->TryLire(pere, article))
            continue;
        QList<TypeEtatCours> etats;
        for (Cardinal f : parentes->ListeCoursFils(pere)) {
            TypeCours c;
            if (cours->TryLire(f, c))
                etats.append(c.Etat);
        }
        article.Etat = EtatFusionneDesFils(etats);
        if (temps)
            article.Place = temps->NombrePlacesSemaine();
        cours->Modifier(pere, article);
    }
    return {};
}

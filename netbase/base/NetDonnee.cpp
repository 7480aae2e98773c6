#include "netbase/base/NetDonnee.h"

#include "netbase/base/NetBase.h"

#include "core/serialization/ContexteSerialisation.h"

namespace RS_NetDonnee {
CV_RESOURCESTRING(NetDonnee, SErreurSerialisation, "Erreur de sérialisation NetDonnee %s")
CV_RESOURCESTRING(NetDonnee, SErreurDeserialisation, "Erreur de désérialisation NetDonnee %s")
CV_RESOURCESTRING(NetDonnee, SElementEnDouble, "Elément en double")
CV_RESOURCESTRING(NetDonnee, SElementIntrouvable, "Elément introuvable")
CV_RESOURCESTRING(NetDonnee, STraiterPostLecture, "CONVERTISSEURS TraiterPostLecture")
CV_RESOURCESTRING(NetDonnee, SErreurs, "Erreurs")
} // namespace RS_NetDonnee

void AjouterResultat(IResultat* AResultatFils, Ref<IResultat>& AResultat, const QString& ATitre)
{
    if (!AResultatFils)
        return;
    if (!AResultat)
        AResultat = Erreur(ATitre);
    AResultat->AjouterResultat(AResultatFils);
}

// --- TCustomNetDonnee --------------------------------------------------------

TCustomNetDonnee::TCustomNetDonnee(TNetBase* ANetBase, const QString& ANom)
    : TObjetSerialisable(TLiberation::ParLeProprietaire), FNom(ANom), FNetBase(ANetBase)
{
    if (ANetBase)
        FInfosNetBase = Ref<IInfosNetBase>(static_cast<IInfosNetBase*>(ANetBase));
}

TCustomNetDonnee::~TCustomNetDonnee()
{
    const QList<TOnDeleteCustomNetDonnee> abonnes = FAbonnesSuppression;
    for (const TOnDeleteCustomNetDonnee& abonne : abonnes)
        abonne(this);
    FInfosNetBase = nullptr;
}

bool TCustomNetDonnee::AbonnerSuppression(const TOnDeleteCustomNetDonnee& AAbonne)
{
    if (!AAbonne || FAbonnesSuppression.contains(AAbonne))
        return false;
    FAbonnesSuppression.append(AAbonne);
    return true;
}

bool TCustomNetDonnee::DesabonnerSuppression(const TOnDeleteCustomNetDonnee& AAbonne)
{
    return FAbonnesSuppression.removeOne(AAbonne);
}

void TCustomNetDonnee::SetEnvoiPartiel(bool AValeur)
{
    if (AValeur == FEnvoiPartiel)
        return;
    FEnvoiPartiel = AValeur;
    if (AValeur)
        DebutEnvoiPartiel();
    else
        FinEnvoiPartiel();
}

namespace {
// Runs the steps in order, each one's errors gathered under ATitre.
template <class... TEtapes>
Ref<IResultat> EtapesReunies(const QString& ATitre, TEtapes&&... AEtapes)
{
    Ref<IResultat> resultat;
    const auto executer = [&](auto& AEtape) {
        Ref<IResultat> r;
        AEtape(r);
        AjouterResultat(r.Get(), resultat, ATitre);
    };
    (executer(AEtapes), ...);
    return resultat;
}
} // namespace

void TCustomNetDonnee::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
    const Ref<IResultat> resultat = EtapesReunies(
        Format(RS_NetDonnee::SErreurSerialisation.Texte(), {FNom}), [&](Ref<IResultat>& r) { AvantEcriture(r); },
        [&](Ref<IResultat>& r) { EcrireEnteteDonnee(r, AFormateur); }, [&](Ref<IResultat>& r) { EcrireDonnee(r, AFormateur); },
        [&](Ref<IResultat>& r) { ApresEcriture(r); });
    if (resultat)
        throw EExceptionSerializationNetDonnee(resultat.Get());
}

void TCustomNetDonnee::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
    const Ref<IResultat> resultat = EtapesReunies(
        Format(RS_NetDonnee::SErreurDeserialisation.Texte(), {FNom}), [&](Ref<IResultat>& r) { AvantLecture(r); },
        [&](Ref<IResultat>& r) { LireEnteteDonnee(r, AFormateur); }, [&](Ref<IResultat>& r) { LireDonnee(r, AFormateur); },
        [&](Ref<IResultat>& r) { ApresLecture(r); });
    if (resultat)
        throw EExceptionDeserializationNetDonnee(resultat.Get());
}

// --- TTranslateurCardinal ----------------------------------------------------

void TTranslateurCardinal::AjouterTranslation(Cardinal AAncienneValeur, Cardinal ANouvelleValeur)
{
    if (FTranslations.contains(AAncienneValeur))
        throw EListError(RS_NetDonnee::SElementEnDouble.Texte());
    FTranslations.insert(AAncienneValeur, ANouvelleValeur);
}

Cardinal TTranslateurCardinal::Translater(Cardinal AAncienneValeur)
{
    if (AAncienneValeur == 0)
        return 0;
    return FTranslations.value(AAncienneValeur, 0);
}

// --- TDictionnaireConvertisseurs ---------------------------------------------

TDictionnaireConvertisseurs::~TDictionnaireConvertisseurs()
{
    FConvertisseursPostTable.clear();
    for (TObject* o : std::as_const(FDictionnaire))
        Liberer(o);
}

void TDictionnaireConvertisseurs::AjouterConvertisseur(const QString& ANom, TObject* AConvertisseur)
{
    if (!AConvertisseur)
        return;
    if (!FDictionnaire.contains(ANom))
        FDictionnaire.insert(ANom, AConvertisseur);
    if (dynamic_cast<IConvertisseurPostLecture*>(AConvertisseur))
        FListeConvertisseursPostLecture.append(ANom);
    if (FDictionnaire.value(ANom) != AConvertisseur)
        Liberer(AConvertisseur);
}

void TDictionnaireConvertisseurs::AjouterConvertisseurPostTable(const QString& ANom, TObject* AConvertisseur,
                                                                const QList<TClass>& AExecuterApres)
{
    if (!AConvertisseur)
        return;
    const bool entre = !FDictionnaire.contains(ANom);
    if (entre)
        FDictionnaire.insert(ANom, AConvertisseur);
    if (auto* c = dynamic_cast<IConvertisseurPostTable*>(AConvertisseur); c && entre)
        for (TClass classe : AExecuterApres)
            FConvertisseursPostTable[classe].append(Ref<IConvertisseurPostTable>(c));
    if (!entre)
        Liberer(AConvertisseur);
}

void TDictionnaireConvertisseurs::AjouterTranslateurCardinal(const QString& ANom)
{
    AjouterConvertisseur(ANom, Nouveau<TTranslateurCardinal>());
}

TObject* TDictionnaireConvertisseurs::Strict(const QString& ANom) const
{
    auto it = FDictionnaire.constFind(ANom);
    if (it == FDictionnaire.constEnd())
        throw EListError(RS_NetDonnee::SElementIntrouvable.Texte());
    return it.value();
}

void TDictionnaireConvertisseurs::AjouterTranslation(const QString& ANom, Cardinal AAncienneValeur, Cardinal ANouvelleValeur)
{
    if (auto* t = dynamic_cast<ITranslateurCardinal*>(Strict(ANom)))
        t->AjouterTranslation(AAncienneValeur, ANouvelleValeur);
}

Cardinal TDictionnaireConvertisseurs::Translater(const QString& ANom, Cardinal AAncienneValeur)
{
    if (auto* t = dynamic_cast<ITranslateurCardinal*>(Strict(ANom)))
        return t->Translater(AAncienneValeur);
    return 0;
}

void TDictionnaireConvertisseurs::Supprimer(const QString& ANom)
{
    TObject* o = FDictionnaire.take(ANom);
    if (!o)
        return;
    for (auto& liste : FConvertisseursPostTable)
        for (qsizetype i = liste.size() - 1; i >= 0; --i)
            if (ObjetDe(liste.at(i)) == o)
                liste.removeAt(i);
    Liberer(o);
}

Ref<IResultat> TDictionnaireConvertisseurs::TraiterPostLecture()
{
    const QString titre = QString(39, u'-') + QStringLiteral("\r\n") + RS_NetDonnee::STraiterPostLecture.Texte();
    Ref<IResultat> resultat;
    for (const QString& nom : std::as_const(FListeConvertisseursPostLecture)) {
        auto* c = dynamic_cast<IConvertisseurPostLecture*>(FDictionnaire.value(nom));
        if (!c)
            continue;
        Ref<IResultat> r;
        try {
            r = c->Executer();
        } catch (const Exception& E) {
            r = Erreur(E.Message());
        }
        AjouterResultat(r.Get(), resultat, titre);
    }
    return resultat;
}

Ref<IResultat> TDictionnaireConvertisseurs::TraiterPostTable(TClass AXiClasse)
{
    Ref<IResultat> resultat;
    const auto liste = FConvertisseursPostTable.value(AXiClasse);
    for (const Ref<IConvertisseurPostTable>& c : liste) {
        try {
            AjouterResultat(c->Executer(AXiClasse).Get(), resultat, RS_NetDonnee::SErreurs.Texte());
        } catch (const Exception&) {
            // A failing converter is skipped; the others still run.
        }
    }
    return resultat;
}

void InitialiserUnite_NetDonnee() {}

#include "app/client/InfosFluxTransfert.h"

#include "compat/rtl/Classes.h"
#include "compat/rtl/Exceptions.h"

namespace {

// A count read from the peer may not promise more than the bytes left,
// each element taking at least ATailleMin of them.
Integer LireCompte(IFormatter* AFormateur, Integer ATailleMin)
{
    Integer compte = 0;
    AFormateur->LireLongInt(compte);
    TStream* flux = AFormateur->GetFlux();
    const Int64 reste = flux ? flux->Size() - flux->Position() : 0;
    if (compte < 0 || Int64(compte) * ATailleMin > reste)
        throw EReadError();
    return compte;
}

void EcrireListe(IFormatter* AFormateur, const QStringList& AValeurs)
{
    AFormateur->EcrireLongInt(Integer(AValeurs.size()));
    for (const QString& valeur : AValeurs)
        AFormateur->EcrireString(valeur);
}

QStringList LireListe(IFormatter* AFormateur)
{
    // A string takes its 4-byte count at least.
    const Integer compte = LireCompte(AFormateur, 4);
    QStringList valeurs;
    valeurs.reserve(compte);
    for (Integer i = 0; i < compte; ++i) {
        QString valeur;
        AFormateur->LireString(valeur);
        valeurs.append(valeur);
    }
    return valeurs;
}

bool LireBooleen(IFormatter* AFormateur)
{
    TBooleenOctet valeur;
    AFormateur->LireBooleen(valeur);
    return bool(valeur);
}

} // namespace

QString TInfosExploitationFluxNetBase::TexteTransfert() const
{
    return RS_InfosFluxTransfert::STransfertBase;
}

void TInfosExploitationFluxNetBase::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Serialiser(AFormateur, AFormat);
    EcrireListe(AFormateur, Valeurs);
    AFormateur->EcrireBooleen(AvecDonneesAnnexes);
}

void TInfosExploitationFluxNetBase::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Deserialiser(AFormateur, AFormat);
    Valeurs = LireListe(AFormateur);
    AvecDonneesAnnexes = LireBooleen(AFormateur);
}

QString TInfosProductionFluxBaseArchivee::TexteTransfert() const
{
    return RS_InfosFluxTransfert::STransfertBase;
}

void TInfosProductionFluxBaseArchivee::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireString(FTexte);
    AFormateur->EcrireByte(Byte(FGenre));
}

void TInfosProductionFluxBaseArchivee::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Deserialiser(AFormateur, AFormat);
    AFormateur->LireString(FTexte);
    Byte genre = 0;
    AFormateur->LireByte(genre);
    if (genre > Byte(TypeGenreBaseDemandee::GBD_BaseLocaleClient))
        throw EReadError();
    FGenre = TypeGenreBaseDemandee(genre);
}

void TInfosFluxBaseArchiveProduit::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireString(FNomBase);
    AFormateur->EcrireString(FTexte2);
    AFormateur->EcrireString(FTexte3);
}

void TInfosFluxBaseArchiveProduit::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Deserialiser(AFormateur, AFormat);
    AFormateur->LireString(FNomBase);
    AFormateur->LireString(FTexte2);
    AFormateur->LireString(FTexte3);
}

QString TInfosFluxExploiteFichierHebergement::TexteTransfert() const
{
    return RS_InfosFluxTransfert::STransfertArchiveBase;
}

void TInfosFluxExploiteFichierHebergement::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireCardinal(Valeur);
}

void TInfosFluxExploiteFichierHebergement::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Deserialiser(AFormateur, AFormat);
    AFormateur->LireCardinal(Valeur);
}

void TInfosFluxNetBaseProduit::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireString(FNomBase);
    AFormateur->EcrireBooleen(FFluxMinimal);
}

void TInfosFluxNetBaseProduit::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Deserialiser(AFormateur, AFormat);
    AFormateur->LireString(FNomBase);
    FFluxMinimal = LireBooleen(AFormateur);
}

QString TInfosProductionFluxNetBase::TexteTransfert() const
{
    return RS_InfosFluxTransfert::STransfertBase;
}

void TInfosProductionFluxNetBase::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireLongInt(Integer(FOctets.size()));
    if (!FOctets.isEmpty())
        AFormateur->EcrireOctets(FOctets.constData(), Integer(FOctets.size()));
    EcrireListe(AFormateur, FValeurs);
}

void TInfosProductionFluxNetBase::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Deserialiser(AFormateur, AFormat);
    const Integer taille = LireCompte(AFormateur, 1);
    FOctets.resize(taille);
    if (taille > 0)
        AFormateur->LireOctets(FOctets.data(), taille);
    FValeurs = LireListe(AFormateur);
}

void InitialiserUnite_InfosFluxTransfert()
{
    TObjetSerialisable::DeclarerMetaInfoClasse<TInfosFlux>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TInfosExploitationFluxNetBase>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TInfosProductionFluxBaseArchivee>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TInfosFluxBaseArchiveProduit>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TInfosFluxExploiteFichierHebergement>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TInfosFluxNetBaseProduit>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TInfosProductionFluxNetBase>();
}

#include "netbase/client/ChargementBase.h"

#include "core/object/DictionnaireExtensions.h"

#include <gtest/gtest.h>

namespace {

class TServeurChargementEssai : public TObjetInterfacable, public virtual IServeurChargementBase, public virtual IServiceSignalementChargementBase
{
    CV_CLASSE(TServeurChargementEssai, TObjetInterfacable)
    CV_INTERFACES(TServeurChargementEssai, IServeurChargementBase, IServiceSignalementChargementBase)

public:
    TServeurChargementEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    void ModificationChargementBase(Cardinal ANumero, bool AFlag, const QString& ANom) override
    {
        Appels.append(QStringLiteral("%1 %2 %3").arg(ANumero).arg(AFlag).arg(ANom));
    }
    void SignalerDechargementBasePubliee(Integer AIdent) override { Appels.append(QStringLiteral("dechargement %1").arg(AIdent)); }
    void SignalerChargementBaseLocale(Integer AIdent) override { Appels.append(QStringLiteral("locale %1").arg(AIdent)); }
    QStringList Appels;
};

} // namespace

TEST(ChargementBase, OrdreRelitSesChampsEtNAgitQueChezUnServeur)
{
    auto* ordre = Nouveau<TCommandeModificationChargementBase>(7, QStringLiteral("Lycée"), true);
    const Ref<IOrdreReseau> tenu(ordre);
    const QByteArray octets = OrdresSerialises::Ecrire(ordre);
    // Its fields close the bytes: number, name, flag as a u32.
    EXPECT_TRUE(octets.endsWith(QByteArray::fromHex("07000000 06000000 4c7963c3a965 01000000")));
    // Only the flag's low byte counts.
    QByteArray autre = octets;
    autre[autre.size() - 4] = 0;
    autre[autre.size() - 3] = 1;
    const Ref<IOrdreReseau> relu = OrdresSerialises::Lire(autre);
    auto* r = dynamic_cast<TCommandeModificationChargementBase*>(relu.Get());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Numero, 7u);
    EXPECT_EQ(r->Nom, QStringLiteral("Lycée"));
    EXPECT_FALSE(r->Flag);

    // The client has no server interface: nothing happens.
    EXPECT_NO_THROW(relu->Executer(nullptr, TypeInfosEchange{1, TypeGenreEchange::GE_Unique}));
    auto* serveur = Nouveau<TServeurChargementEssai>();
    Ref<IServeurChargementBase> garde(serveur);
    TSingletonDictionnaireExtensions::AjouterExtension(IServeurChargementBase::IID, Ref<IInterface>(static_cast<IServeurChargementBase*>(serveur)));
    OrdresSerialises::Lire(octets)->Executer(nullptr, TypeInfosEchange{1, TypeGenreEchange::GE_Unique});
    TSingletonDictionnaireExtensions::SupprimerExtension(IServeurChargementBase::IID);
    EXPECT_EQ(serveur->Appels, QStringList{QStringLiteral("7 1 Lycée")});

    // The unload is not signalled while the connection has no number.
    serveur->Appels.clear();
    SignalerDechargementBasePubliee(serveur, 0);
    SignalerDechargementBasePubliee(nullptr, 3);
    SignalerDechargementBasePubliee(serveur, 3);
    EXPECT_EQ(serveur->Appels, QStringList{QStringLiteral("dechargement 3")});
}

#include "model/nettables/NetXiOB.h"

TSerialisateurNet::TSerialisateurNet(const Ref<ISerialisateurParametre>& ASerialisateur)
    : FSerialisateur(ASerialisateur), FConteneur(ASerialisateur->CreerConteneur(QStringLiteral("Net")))
{
}

TSerialisateurNet::~TSerialisateurNet()
{
    FSerialisateur->LibererConteneur(FConteneur, true);
}

void TSerialisateurNet::Ecrire(IFormatter* AFormateur, const void* AEnregistrement)
{
    FSerialisateur->CopierValeur(AEnregistrement, FConteneur->FAdresseValeur, false);
    FSerialisateur->SerialiserValeur(FConteneur, AFormateur, TFSTout::Format(), false);
}

void TSerialisateurNet::Lire(IFormatter* AFormateur, void* AEnregistrement)
{
    FSerialisateur->DeserialiserValeur(FConteneur, AFormateur, TFSTout::Format(), false);
    FSerialisateur->CopierValeur(FConteneur->FAdresseValeur, AEnregistrement, false);
}

TFabriqueNetXi ChoisirFormeNet(const TypeVersion& AVersion, std::initializer_list<TypeFormeNetAncienne> AFormesAnciennes,
                               TFabriqueNetXi ACourante)
{
    for (const TypeFormeNetAncienne& forme : AFormesAnciennes)
        if (AVersion < forme.Seuil)
            return forme.Fabrique;
    return ACourante;
}

TypeVersion PremiereVersionParProduit(Byte AProduit, const TypeVersion& AVersionAutresProduits, const TypeVersion& AVersionProduit)
{
    if (AProduit >= 1 && AProduit <= 3)
        return AVersionAutresProduits;
    if (AProduit == 4)
        return AVersionProduit;
    return {};
}

TypeDomaine OldDomaineEnDomaine(const TypeOldDomaine& AAncien, bool AElargir)
{
    constexpr UInt64 Masque52Semaines = 0x1FFFFFFFFFFFFEull;
    const UInt64 mot = AAncien.Valeur & Masque52Semaines;
    if (AElargir && mot == Masque52Semaines)
        return DomaineTousLesCycles;
    return TypeDomaine(mot);
}

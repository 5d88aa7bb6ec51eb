// ModuleSignature
